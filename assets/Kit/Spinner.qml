import QtQuick

// Three dots that bounce while something is on its way.
Row {
    id: dots

    property color color: Theme.pink
    property int size: 28

    spacing: size * 0.6

    Repeater {
        model: 3

        Rectangle {
            width: dots.size
            height: width
            radius: width / 2
            color: dots.color

            SequentialAnimation on y  {
                running: dots.visible
                loops: Animation.Infinite

                PauseAnimation {
                    duration: index * 130
                }
                NumberAnimation {
                    to: -dots.size * 0.7
                    duration: 220
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    to: 0
                    duration: 220
                    easing.type: Easing.InQuad
                }
                PauseAnimation {
                    duration: 460 - index * 130
                }
            }
        }
    }
}
