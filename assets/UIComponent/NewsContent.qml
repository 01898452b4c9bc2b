import QtQuick
import Glimmercast
import Kit
import "Social"

NewsContent {
    id: page
    uiType: UIControllerBasic.StackedNormal
    isCache: true
    dragListener: swipe
    mainScrollView: scroll
    postObject: post

    Ground {
        full: true

        TitleBar {
            textId: 37
            backName: "OnClickBack"
            onBack: page.OnClickBack()
        }
        DragFallbackReciever {
            id: swipe
            anchors.fill: parent
            anchors.topMargin: Theme.topBar

            Scroll {
                id: scroll
                anchors.fill: parent

                Post {
                    id: post
                }
            }
        }
    }
}
