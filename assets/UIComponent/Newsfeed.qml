import QtQuick
import Glimmercast
import Kit
import "Social"

UINewsfeed {
    id: page
    isCache: true
    mainScrollView: scroll
    postRoots: posts
    stories: strip

    Ground {
        Scroll {
            id: scroll
            anchors.fill: parent
            spacing: 30

            StoryStrip {
                id: strip
                width: parent.width
            }
            Column {
                id: posts
                width: parent.width
                spacing: 30
            }
            Item {
                width: parent.width
                height: page.ReadMoreButton ? 170 : 260

                Button {
                    objectName: "OnClickReadMorePost"
                    visible: page.ReadMoreButton
                    anchors.horizontalCenter: parent.horizontalCenter
                    quiet: true
                    color: Theme.violet
                    icon: "expand_more"
                    textId: 10400
                    onTapped: page.OnClickReadMorePost()
                }
                Column {
                    visible: !page.ReadMoreButton
                    y: 20
                    width: parent.width
                    spacing: 16

                    Icon {
                        width: parent.width
                        name: "check_circle_outline"
                        size: 96
                        color: Theme.pink
                    }
                    Label {
                        width: parent.width
                        textId: 10401
                        align: Qt.AlignHCenter
                        color: Theme.muted
                    }
                }
            }
        }
    }
}
