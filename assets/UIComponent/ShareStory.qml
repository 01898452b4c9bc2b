import QtQuick
import Glimmercast
import Kit
import "Share"
import "Stickers"

ShareStory {
    id: page

    readonly property bool idle: page.pageStatus === ShareStory.None && !page.SharePanel
    readonly property bool waiting: page.pageStatus === ShareStory.Wait
    readonly property bool done: page.pageStatus === ShareStory.Done

    uiType: UIControllerBasic.StackedNormal
    sceneRoot: photo
    tagObjectRoot: board
    selectHashtagPanel: picker

    Ground {
        dark: true
        full: true
    }
    Picture {
        visible: page.idle
        anchors.fill: parent
        fill: Picture.Crop
        detail: 0.5
        source: "Stories/Story_Text_Night.svg"
    }
    Item {
        id: photo
        width: parent.width
        height: parent.height - 300
        opacity: page.idle ? 0.15 : 1
    }
    Rectangle {
        width: parent.width
        height: 320
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.shade
            }
            GradientStop {
                position: 1
                color: Theme.alpha(Theme.black, 0)
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1000
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.alpha(Theme.night, 0)
            }
            GradientStop {
                position: 0.35
                color: Theme.alpha(Theme.night, 0.65)
            }
            GradientStop {
                position: 0.7
                color: Theme.night
            }
        }
    }
    StickerBoard {
        id: board
        enabled: page.SharePanel
    }
    Header {
        y: 20
        dark: true
        textId: 16000
        backName: "Close"
        onBack: page.Close()
    }
    Invitation {
        visible: page.idle
        anchors.centerIn: parent
        onOpened: page.OnClickGalary()
    }
    Item {
        visible: !page.idle && !board.Dragging
        anchors.fill: parent

        Row {
            visible: page.SharePanel
            anchors.horizontalCenter: parent.horizontalCenter
            y: earnings.y - height - 30
            spacing: 30

            StickerTool {
                objectName: "OnClickGalary"
                icon: "photo_library"
                textId: 16004
                tone: Theme.pink
                onTapped: page.OnClickGalary()
            }
            StickerTool {
                objectName: "ShowSelectThemePanel"
                icon: "tag"
                textId: 11902
                tone: Theme.sky
                placed: page.ThemeTag !== 0
                onTapped: page.ShowSelectThemePanel()
            }
            StickerTool {
                objectName: "ShowSelectItemPanel"
                icon: "backpack"
                textId: 11903
                placed: page.ItemTag !== 0
                onTapped: page.ShowSelectItemPanel()
            }
        }
        Chip {
            visible: page.SharePanel && (page.ThemeTag !== 0 || page.ItemTag !== 0)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            icon: "info"
            textId: 16012
            size: 40
            color: Theme.shade
        }
        Earnings {
            id: earnings
            story: page
            x: Theme.margin
            y: parent.height - height - 250
            width: parent.width - 2 * x
        }
        Button {
            objectName: "OnClickShare"
            visible: page.SharePanel
            x: 130
            y: parent.height - 210
            width: 865
            height: 160
            icon: "send"
            textId: 16005
            textSize: 58
            onTapped: page.OnClickShare()
        }
        Button {
            objectName: "OnClickResult"
            visible: page.done
            x: 130
            y: parent.height - 210
            width: 865
            height: 160
            icon: "redeem"
            textId: 16009
            textSize: 58
            color: Theme.gold
            onTapped: page.OnClickResult()
        }
        Item {
            visible: page.waiting
            anchors.fill: parent

            Bar {
                x: Theme.margin
                y: 18
                width: parent.width - 2 * x
                height: 12
                value: page.Progress
                animated: false
                fill: Theme.white
                color: Theme.alpha(Theme.white, 0.3)
            }
            Label {
                y: parent.height - 210
                width: parent.width
                text: page.TimeRemaining
                size: 76
                lineHeight: 1.1
                bold: true
                align: Qt.AlignHCenter
                color: Theme.white
            }
        }
    }
    Sheet {
        open: page.isGalaryShow
        outsideName: "CloseGalary"
        onOutsideTapped: page.CloseGalary()

        Item {
            width: parent.width
            height: 90

            Heading {
                width: parent.width
                textId: 16004
                size: Theme.large
            }
            IconButton {
                objectName: "CloseGalary"
                x: parent.width - width
                y: -30
                icon: "close"
                color: Theme.muted
                onTapped: page.CloseGalary()
            }
        }
        Scroll {
            width: parent.width
            height: Math.min(contentHeight, 1400)

            Grid {
                id: grid

                readonly property size cell: Qt.size((width - 2 * spacing) / 3, 540)

                width: parent.width
                columns: 3
                spacing: 18

                Repeater {
                    model: page.Gallery

                    PhotoCard {
                        width: grid.cell.width
                        height: grid.cell.height
                        photo: entry
                        selected: page.SharePanel && index === page.currentSelectIndex
                        onTapped: page.OnSelectShareStory(index)
                        onDeleted: page.OnClickDeletePhoto(index)
                    }
                }
                Repeater {
                    model: page.EmptySlots

                    Tappable {
                        objectName: "OnClickEmptyPhoto"
                        width: grid.cell.width
                        height: grid.cell.height
                        onTapped: page.OnClickEmptyPhoto()

                        Panel {
                            anchors.fill: parent
                            color: Theme.paper
                            border.color: Theme.mist
                            border.width: 6
                        }
                        Icon {
                            anchors.centerIn: parent
                            name: "add_a_photo"
                            size: 110
                            color: Theme.lilac
                        }
                    }
                }
            }
        }
    }
    PickerSheet {
        id: picker
    }
}
