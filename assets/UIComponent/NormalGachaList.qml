import QtQuick
import Glimmercast
import Kit
import "Rewards"

NormalGachaList {
    id: page
    uiType: UIControllerBasic.PopUp
    titleId: 16600

    GachaRows {
        list: page
        titleId: page.titleId
        noteId: 16601
    }
}
