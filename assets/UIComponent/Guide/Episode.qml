import QtQuick
import Glimmercast
import Kit

// The closing card of an episode, or the notice that the story pauses: snapshots fall onto the table, then the title
// (`textId`), the words (the next id) and the cast appear.
UIControllerBasic {
    id: page

    property int textId
    // 0 for a notice.
    property int episode
    readonly property int episodes: 7
    property color tone: Theme.violet
    property string backdrop
    // Pictures of posts; the last one lies on top.
    property var snapshots: []
    // Account ids.
    property var cast: []
    property real time

    // From 0 to 1 in the half second after `start`.
    function since(start) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (time - start) * 2)), 3);
    }

    uiType: UIControllerBasic.PopUp
    opacity: since(0)

    Ground {
        dark: true
        full: true
    }
    Picture {
        anchors.fill: parent
        fill: Picture.Crop
        detail: 0.5
        source: "Stories/" + page.backdrop + ".svg"
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.alpha(Theme.night, 0.45)
            }
            GradientStop {
                position: 0.55
                color: Theme.alpha(Theme.night, 0.92)
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }
    }
    Item {
        y: (parent.height - height) / 2
        width: parent.width
        height: 2000

        Repeater {
            model: page.snapshots

            Rectangle {
                readonly property bool onTop: index === page.snapshots.length - 1
                readonly property real fallen: page.since(0.15 + 0.3 * index)

                x: onTop ? (parent.width - width) / 2 : index === 0 ? 40 : parent.width - width - 40
                y: onTop ? (index === 0 ? 240 : 370) : 80 + 20 * index
                width: onTop ? 800 : 520
                height: (width - 36) * 0.75 + 36
                radius: 22
                color: Theme.white
                opacity: fallen
                scale: 1.4 - 0.4 * fallen
                rotation: (onTop ? -2 : index === 0 ? -8 : 7) * (3 - 2 * fallen)

                Picture {
                    anchors.fill: parent
                    anchors.margins: 18
                    radius: 10
                    fill: Picture.Crop
                    source: "NewsfeedPicture/Post_" + modelData + ".svg"
                }
            }
        }
        Chip {
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.snapshots.length > 1 ? 930 : 800
            scale: page.since(1)
            rotation: -2
            icon: page.episode > 0 ? "movie" : "hourglass_top"
            textId: page.episode === 0 ? 14403 : page.episode === page.episodes ? 17102 : 14502
            size: 46
            color: page.tone
            border.color: Theme.white
            border.width: 6
        }
        Column {
            x: 80
            y: 1070 + 40 * (1 - opacity)
            width: parent.width - 160
            spacing: 34
            opacity: page.since(1.1)

            Line {
                width: parent.width
                textId: page.textId
                size: 72
                bold: true
                align: Qt.AlignHCenter
                color: Theme.white
            }
            Label {
                width: parent.width
                textId: page.textId + 1
                size: 44
                align: Qt.AlignHCenter
                color: Theme.mist
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1560
            spacing: 18

            Repeater {
                model: page.cast

                Avatar {
                    size: 144
                    ring: page.tone
                    scale: page.since(1.3 + 0.1 * index)
                    source: "AvatarIcon/Avatar" + modelData + ".svg"
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1746
            spacing: 12

            Repeater {
                model: page.episode > 0 ? page.episodes : 0

                Bar {
                    width: 104
                    height: 14
                    animated: false
                    color: Theme.dusk
                    fill: Theme.gold
                    value: index + 1 === page.episode ? page.since(1.8) : index < page.episode
                }
            }
        }
        Button {
            objectName: "Close"
            x: 200
            y: 1810
            width: 725
            height: 144
            textId: page.episode === 0 ? 14402 : page.episode === page.episodes ? 17103 : 14503
            textSize: Theme.large
            onTapped: page.Close()
        }
    }

    NumberAnimation on time  {
        running: page.visible
        from: 0
        to: 2.5
        duration: 2500
    }
}
