import QtQuick
import Glimmercast
import Kit
import "Guide"

UIHint_SkillLevelUp {
    id: root

    uiType: UIControllerBasic.PopUp

    Advice {
        page: root
        textId: 16200
        picture: "Stories/Story_Default.svg"
        onGo: root.OnClickGo()
        emblem: [
            Picture {
                width: 280
                height: 280
                source: "ItemIcon/Item_RunePack.svg"
            },
            Icon {
                name: "upgrade"
                size: 240
                color: Theme.white
            }
        ]
    }
}
