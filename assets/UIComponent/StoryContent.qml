import QtQuick
import Glimmercast
import Kit

UIStoryContent {
    id: page
    uiType: UIControllerBasic.StackedNormal
    isCache: true
    contentGroup: group
    scroll: ScrollRectEnsureVisible {
        mScrollRect: view
    }

    Ground {
        dark: true
        full: true

        Flickable {
            id: view
            anchors.fill: parent
            contentWidth: width
            contentHeight: height
            interactive: false
            clip: true

            Item {
                id: group
                width: view.width
                height: view.height
            }
        }
        Rectangle {
            width: parent.width
            height: 340
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.alpha(Theme.black, 0.6)
                }
                GradientStop {
                    position: 1
                    color: Theme.alpha(Theme.black, 0)
                }
            }
        }
        Row {
            id: timeline
            x: 35
            y: 36
            width: parent.width - 60
            spacing: 10

            Repeater {
                model: page.TimeLinegroup
                Bar {
                    width: timeline.width / Math.max(1, page.TimeLinegroup.count) - 10
                    height: 10
                    value: entry
                    animated: false
                    color: Theme.alpha(Theme.white, 0.35)
                    fill: Theme.white
                }
            }
        }
        Avatar {
            x: 35
            y: 76
            size: 112
            source: page.Icon
            ring: Theme.white
        }
        Line {
            x: 172
            y: 76
            width: 780
            height: 112
            text: page.Name
            size: 46
            bold: true
            color: Theme.white
        }
        IconButton {
            objectName: "Close"
            x: parent.width - 140
            y: 72
            icon: "close"
            size: 76
            color: Theme.white
            onTapped: page.Close()
        }
    }
    ParallelAnimation {
        running: page.visible

        NumberAnimation {
            target: page
            property: "scale"
            from: 0.9
            to: 1
            duration: Theme.slide
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: page
            property: "opacity"
            from: 0.3
            to: 1
            duration: Theme.quick
        }
    }
}
