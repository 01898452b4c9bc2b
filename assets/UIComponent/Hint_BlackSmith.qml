import QtQuick
import Glimmercast
import Kit
import "Guide"

UIHint_Blacksmith {
    id: root

    uiType: UIControllerBasic.PopUp

    Advice {
        page: root
        textId: 16100
        picture: "Hero/Forge.svg"
        onGo: root.OnClickGo()
        emblem: Picture {
            transform: Translate {
                y: -50
            }
            width: 220
            height: 220
            source: "Equipment/Equip_GlimmerBlade.svg"
        }
    }
}
