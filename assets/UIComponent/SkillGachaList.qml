import QtQuick
import Glimmercast
import Kit
import "Rewards"

SkillGachaList {
    id: page
    uiType: UIControllerBasic.PopUp

    GachaRows {
        list: page
        titleId: 15900
        noteId: 15901
    }
}
