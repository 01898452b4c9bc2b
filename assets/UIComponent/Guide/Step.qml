import QtQuick
import QtQuick.Shapes
import Glimmercast
import Kit

// One thing that Pim explains, beside a pool of light on its `target`. The words follow the title's text id.
Spotlight {
    id: step

    property int textId
    property url picture
    readonly property UINewbie guide: parent.guide
    readonly property int count: parent.children.length
    readonly property bool lit: step.Area.width > 0
    readonly property bool below: step.Area.y + step.Area.height / 2 < height / 2
    property real halo: 14

    anchors.fill: parent
    visible: false

    Rectangle {
        id: pool

        visible: step.lit
        x: step.Area.x - step.halo
        y: step.Area.y - step.halo
        z: 1
        width: step.lit ? step.Area.width + 2 * step.halo : 0
        height: step.lit ? step.Area.height + 2 * step.halo : 0
        radius: Math.min(44, height / 2)
        color: Theme.clear
        border.color: Theme.gold
        border.width: 8

        SequentialAnimation on opacity  {
            running: pool.visible
            loops: Animation.Infinite

            NumberAnimation {
                to: 0.6
                duration: 600
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 600
                easing.type: Easing.InOutSine
            }
        }
    }
    Shape {
        anchors.fill: parent

        ShapePath {
            id: veil

            readonly property real r: pool.radius
            readonly property string arc: `a${r} ${r} 0 0 1`
            readonly property string hole: `M${pool.x + r} ${pool.y} H${pool.x + pool.width - r} ${arc} ${r} ${r} V${pool.y + pool.height - r} ${arc} ${-r} ${r} H${pool.x + r} ${arc} ${-r} ${-r} V${pool.y + r} ${arc} ${r} ${-r} Z`

            fillColor: Theme.shade
            strokeWidth: -1

            PathSvg {
                path: `M0 0 H${step.width} V${step.height} H0 Z ` + (step.lit ? veil.hole : "")
            }
        }
    }
    Shade {
        objectName: "NextStep"
        color: Theme.clear
        onTapped: step.guide.NextStep()
    }
    Panel {
        id: bubble

        readonly property real beside: step.below ? pool.y + pool.height + 130 : pool.y - height - 70

        visible: step.Ready
        x: Theme.margin
        y: step.lit ? Math.max(step.parent.ceiling, Math.min(beside, step.height - height - 40)) : (step.height - height) / 2
        z: 2
        width: parent.width - 2 * Theme.margin
        height: words.y + words.height + 170
        radius: 54

        Rectangle {
            visible: step.lit
            x: Math.max(step.below ? 270 : 60, Math.min(pool.x + pool.width / 2 - bubble.x - 30, bubble.width - 120))
            y: (step.below ? 0 : bubble.height) - 30
            width: 60
            height: 60
            radius: 10
            rotation: 45
            color: bubble.color
        }
        Rectangle {
            x: 36
            y: -80
            width: 210
            height: 210
            radius: 105
            color: bubble.color

            Avatar {
                anchors.centerIn: parent
                size: 196
                ring: Theme.pink
                source: "AvatarIcon/Avatar10002.svg"
            }
        }
        Line {
            x: 270
            y: 36
            width: parent.width - x - 48
            height: 90
            textId: step.textId
            size: 54
            bold: true
            color: Theme.pink
        }
        Column {
            id: words

            x: 54
            y: 150
            width: parent.width - 108
            spacing: Theme.gap

            Picture {
                visible: source != ""
                width: parent.width
                height: 520
                radius: Theme.radius
                fill: Picture.Crop
                source: step.picture
            }
            Label {
                width: parent.width
                textId: step.textId + 1
                size: 44
            }
        }
        Row {
            x: 54
            y: next.y + (next.height - height) / 2
            spacing: 14

            Repeater {
                model: step.count

                Rectangle {
                    width: index === step.guide.StepIndex - 1 ? 52 : 20
                    height: 20
                    radius: 10
                    color: index < step.guide.StepIndex ? Theme.pink : Theme.mist
                }
            }
        }
        Tappable {
            objectName: "Close"
            visible: step.guide.StepIndex < step.count
            x: next.x - width
            y: next.y
            width: 220
            height: Theme.touch
            onTapped: step.guide.Close()

            Line {
                anchors.fill: parent
                textId: 10502
                align: Qt.AlignCenter
                color: Theme.muted
            }
        }
        Button {
            id: next

            objectName: "NextStep"
            x: parent.width - width - 36
            y: parent.height - height - 30
            height: Theme.touch
            textId: step.guide.StepIndex < step.count ? 10500 : 10501
            onTapped: step.guide.NextStep()
        }
    }
    SequentialAnimation {
        running: step.Ready

        ParallelAnimation {
            NumberAnimation {
                target: step
                property: "halo"
                from: 110
                to: 14
                duration: Theme.slide
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: bubble
                property: "scale"
                from: 0.88
                to: 1
                duration: Theme.slide
                easing.type: Easing.OutBack
            }
        }
        ScriptAction {
            script: step.OnEntered()
        }
    }
}
