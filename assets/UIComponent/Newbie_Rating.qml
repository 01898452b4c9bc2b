import QtQuick
import Glimmercast
import Kit
import "Guide"

UINewbie_Rating {
    id: root

    uiType: UIControllerBasic.PopUp

    Advice {
        page: root
        textId: 15000
        picture: "Stories/Story_Default.svg"
        goName: "OnClickRating"
        onGo: root.OnClickRating()
        emblem: Repeater {
            model: 5

            Icon {
                name: "star"
                size: 130
                color: Theme.gold
            }
        }
    }
}
