import QtQuick
import Glimmercast
import Kit
import "Guide"

UIHint_Equipment {
    id: root

    uiType: UIControllerBasic.PopUp

    Advice {
        page: root
        textId: 16300
        picture: "AccountBanner/Banner_Attic.svg"
        onGo: root.OnClickGo()
        emblem: Cell {
            size: 280
            selected: true
            source: "Equipment/Equip_GlimmerBlade.svg"
        }
    }
}
