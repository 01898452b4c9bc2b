import QtQuick
import Glimmercast
import Kit
import "Social"

// A popup, so that closing it leads back to the chat or post from which it was opened.
UIAudienceProfile {
    id: page

    readonly property var analysisColorList: [Theme.pink, Theme.sky, Theme.gold, Theme.green, Theme.violet]
    readonly property var attributeLooks: [[15804, "favorite", Theme.red], [20, "bolt", Theme.orange], [21, "shield", Theme.sky], [22, "psychology", Theme.violet], [23, "casino", Theme.green], [24, "auto_awesome", Theme.pink], [25, "sentiment_very_satisfied", Theme.gold]]

    uiType: UIControllerBasic.PopUp
    isCache: true

    // Stays in place while the page slides in.
    MouseArea {
        x: -page.x
        width: page.width
        height: page.height
    }
    Ground {
        full: true

        Rectangle {
            width: parent.width
            height: panels.y
            color: Theme.white
        }
        Picture {
            id: banner
            width: parent.width
            height: 480
            source: page.BannerImage
            fill: Picture.Crop
        }
        IconButton {
            objectName: "Close"
            x: 20
            y: 20
            icon: "arrow_back"
            color: Theme.white
            fill: Theme.shade
            onTapped: page.Close()
        }
        Rectangle {
            anchors.centerIn: portrait
            width: 324
            height: 324
            radius: 162
            color: Theme.white
        }
        Avatar {
            id: portrait
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.height - 170
            size: 300
            source: page.AvatarImage
        }
        Line {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            y: 634
            width: Math.min(implicitWidth, 880)
            height: 90
            text: page.Name
            size: Theme.title
            bold: true
        }
        Icon {
            visible: page.Verified
            x: name.x + name.width + 50 - width / 2
            anchors.verticalCenter: name.verticalCenter
            name: "verified"
            size: 60
            color: Theme.sky
        }
        Chip {
            visible: page.IsPersonal
            anchors.horizontalCenter: parent.horizontalCenter
            y: 736
            text: page.Level
            size: 38
            color: Theme.gold
            textColor: Theme.night
        }
        Row {
            id: tabs

            readonly property real tabWidth: page.width / (page.IsPersonal ? 3 : 1)

            y: page.IsPersonal ? 820 : 740

            ProfileTab {
                objectName: "OnClickSwitchAttribute"
                visible: page.IsPersonal
                width: tabs.tabWidth
                icon: "person"
                textId: 15800
                selected: page.OpenPanel === UIAudienceProfile.Attribute
                onTapped: page.OnClickSwitchAttribute()
            }
            ProfileTab {
                objectName: "OnClickSwitchEquipment"
                visible: page.IsPersonal
                width: tabs.tabWidth
                icon: "checkroom"
                textId: 15801
                selected: page.OpenPanel === UIAudienceProfile.Equipment
                onTapped: page.OnClickSwitchEquipment()
            }
            ProfileTab {
                objectName: "OnClickSitchAnalysis"
                width: tabs.tabWidth
                icon: "bar_chart"
                textId: 15802
                selected: page.OpenPanel === UIAudienceProfile.Analysis
                onTapped: page.OnClickSitchAnalysis()
            }
        }
        Item {
            id: panels
            y: tabs.y + tabs.height
            width: parent.width
            height: parent.height - y

            Flow {
                id: attributes
                visible: page.OpenPanel === UIAudienceProfile.Attribute
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                Repeater {
                    model: page.Attributes

                    Panel {
                        id: attribute

                        readonly property var look: page.attributeLooks[Math.max(0, index)]

                        width: index === 0 ? attributes.width : Math.floor((attributes.width - Theme.gap) / 2)
                        height: 200

                        Rectangle {
                            anchors.centerIn: sign
                            width: 124
                            height: 124
                            radius: 40
                            color: Theme.alpha(attribute.look[2], 0.16)
                        }
                        Icon {
                            id: sign
                            x: 62
                            anchors.verticalCenter: parent.verticalCenter
                            name: attribute.look[1]
                            size: 72
                            color: attribute.look[2]
                        }
                        Label {
                            x: 196
                            y: 32
                            textId: attribute.look[0]
                            size: 40
                            color: Theme.muted
                        }
                        Label {
                            x: 196
                            y: 84
                            text: entry
                            size: Theme.title
                            bold: true
                        }
                    }
                }
            }
            Grid {
                visible: page.OpenPanel === UIAudienceProfile.Equipment
                x: Theme.margin
                y: Theme.margin
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: page.Equip

                    Tappable {
                        objectName: "OnClcikShowInfo"
                        width: 331
                        height: 400
                        pressedScale: entry.isEmpty ? 1 : 0.95
                        onTapped: page.OnClcikShowInfo(entry.part)

                        Panel {
                            anchors.fill: parent
                            color: entry.isEmpty ? Theme.mist : Theme.white
                        }
                        Picture {
                            x: 45
                            y: 44
                            width: 241
                            height: 241
                            source: entry.picture
                            opacity: entry.isEmpty ? 0.2 : 1
                            tint: entry.isEmpty ? Theme.ink : Theme.clear
                        }
                        Line {
                            x: 14
                            y: 305
                            width: parent.width - 28
                            height: 60
                            textId: 15810 + Math.max(0, index)
                            size: 40
                            align: Qt.AlignCenter
                            color: Theme.muted
                        }
                    }
                }
            }
            Scroll {
                visible: page.OpenPanel === UIAudienceProfile.Analysis
                anchors.fill: parent
                padding: Theme.margin
                onVisibleChanged: contentY = 0

                Panel {
                    width: parent.width
                    height: 210

                    Line {
                        y: 20
                        width: parent.width
                        height: 110
                        text: page.TotalSubscriber
                        size: 84
                        bold: true
                        align: Qt.AlignCenter
                        color: Theme.pink
                    }
                    Line {
                        y: 126
                        width: parent.width
                        textId: 15803
                        size: 40
                        align: Qt.AlignCenter
                        color: Theme.muted
                    }
                }
                Panel {
                    width: parent.width
                    height: Math.max(1, page.SubscriberRatio.count) * 140 + 50

                    Label {
                        visible: page.SubscriberRatio.count === 0
                        anchors.centerIn: parent
                        textId: 15805
                        color: Theme.muted
                    }
                    Repeater {
                        model: page.SubscriberRatio

                        Item {
                            x: Theme.margin
                            y: 32 + index * 140
                            width: page.width - 4 * Theme.margin

                            Label {
                                text: entry.name
                            }
                            Label {
                                anchors.right: parent.right
                                text: entry.percentage
                                bold: true
                            }
                            Bar {
                                y: 68
                                width: parent.width
                                value: visible ? entry.fill : 0
                                color: Theme.paper
                                fill: page.analysisColorList[Math.max(0, index) % 5]
                            }
                        }
                    }
                }
            }
        }
    }
    Dialog {
        visible: page.BlackBackground
        outsideName: "OnClickCloseInfo"
        closeName: "OnClickCloseInfo"
        spacing: 30
        onOutsideTapped: page.OnClickCloseInfo()
        onCloseTapped: page.OnClickCloseInfo()

        Cell {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 300
            dark: false
            source: page.InfoIcon
        }
        Heading {
            width: parent.width
            text: page.InfoTitle
        }
        Label {
            width: parent.width
            text: page.InfoContent
            align: Qt.AlignHCenter
            color: Theme.muted
        }
    }
    NumberAnimation on x  {
        running: page.visible
        from: 260
        to: 0
        duration: Theme.slide
        easing.type: Easing.OutCubic
    }
    NumberAnimation on opacity  {
        running: page.visible
        from: 0.3
        to: 1
        duration: Theme.quick
    }
}
