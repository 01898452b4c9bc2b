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
        picture: "Hero/Circuit.svg"
        onGo: root.OnClickGo()
        emblem: [
            Cell {
                anchors.verticalCenter: parent.verticalCenter
                size: 260
                selected: true
                amount: "×3"
                source: "BattleUI/CardIcon/Rune_StickBonk.svg"
            },
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "upgrade"
                size: 220
                color: Theme.gold
            }
        ]
    }
}
