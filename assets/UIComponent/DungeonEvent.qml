import QtQuick
import Glimmercast
import Kit
import "Rewards"

UIDungeonEvent {
    id: page
    uiType: UIControllerBasic.StackedNormal
    dark: true

    Ground {
        dark: true
        full: true

        TrackBanner {
            source: page.Banner
            text: page.Title
            onBack: page.OnPressBackButton()

            IconButton {
                objectName: "OnClickHint"
                icon: "help_outline"
                color: Theme.white
                fill: Theme.shade
                onTapped: page.OnClickHint()
            }
        }
        Panel {
            id: summary
            x: Theme.margin
            y: 580
            width: parent.width - 2 * x
            height: 360
            dark: true

            Icon {
                x: 30
                y: 70
                name: "stairs"
                size: 76
                color: Theme.gold
            }
            Line {
                x: 120
                y: 25
                width: 340
                height: 170
                text: page.Progress
                size: Theme.title
                bold: true
                color: Theme.gold
            }
            Button {
                objectName: "StartLevel"
                x: 470
                y: 48
                width: 350
                icon: "play_arrow"
                text: page.StartButtonText
                onTapped: page.StartLevel()
            }
            BoxButton {
                track: page
                x: parent.width - width - 25
                y: 25
            }
            ButtonRow {
                x: 25
                y: 218
                width: parent.width - 2 * x

                Button {
                    objectName: "OnClickBuffList"
                    width: parent.half
                    height: Theme.touch
                    icon: "auto_awesome"
                    textId: 324
                    color: Theme.sky
                    quiet: true
                    onTapped: page.OnClickBuffList()
                }
                Button {
                    objectName: "OnClickResetButton"
                    width: parent.half
                    height: Theme.touch
                    icon: "replay"
                    textId: 326
                    color: Theme.lilac
                    quiet: true
                    onTapped: page.OnClickResetButton()
                }
            }
        }
        TrackList {
            track: page
            anchors.top: summary.bottom
            anchors.bottom: parent.bottom
        }
    }
    Sheet {
        open: page.buffList
        dark: true
        outsideName: "OnClickOutsideBuffs"
        closeName: "OnClickClose"
        onOutsideTapped: page.OnClickClose()
        onCloseTapped: page.OnClickClose()

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Heading {
                anchors.verticalCenter: parent.verticalCenter
                textId: 324
                size: 54
                color: Theme.white
            }
            IconButton {
                objectName: "OnClickBuffInfo"
                icon: "help_outline"
                color: Theme.lilac
                onTapped: page.OnClickBuffInfo()
            }
        }
        List {
            id: buffs
            width: parent.width
            height: count === 0 ? 500 : 1000
            spacing: Theme.gap
            model: page.BuffListGrid

            delegate: Panel {
                width: buffs.width
                height: Math.max(210, words.height + 50)
                color: Theme.night

                Cell {
                    x: 25
                    y: 25
                    size: 160
                    source: entry.BuffIcon
                    amount: entry.Quantity
                }
                Column {
                    id: words
                    x: 220
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 25

                    Line {
                        width: parent.width
                        text: entry.Title
                        size: 46
                        bold: true
                        color: Theme.white
                    }
                    Label {
                        width: parent.width
                        text: entry.Content
                        size: 40
                        color: Theme.lilac
                    }
                }
            }

            EmptyNote {
                parent: buffs
                visible: buffs.count === 0
                dark: true
                icon: "auto_awesome"
                textId: 17400
            }
        }
    }
    Dialog {
        visible: page.ResetPanel
        dark: true
        outsideName: "OnClickOutsideReset"
        onOutsideTapped: page.OnClickCloseReset()

        Heading {
            width: parent.width
            textId: 328
            color: Theme.white

            IconButton {
                objectName: "OnClickResetInfo"
                x: parent.width - 90
                anchors.verticalCenter: parent.verticalCenter
                icon: "help_outline"
                color: Theme.lilac
                onTapped: page.OnClickResetInfo()
            }
        }
        Label {
            width: parent.width
            textId: 329
            align: Qt.AlignHCenter
            color: Theme.white
        }
        ButtonRow {
            Button {
                objectName: "OnClickCloseReset"
                width: parent.half
                textId: 17401
                color: Theme.lilac
                quiet: true
                onTapped: page.OnClickCloseReset()
            }
            Button {
                objectName: "OnClickReset"
                width: parent.half
                textId: 326
                color: Theme.red
                onTapped: page.OnClickReset()
            }
        }
    }
}
