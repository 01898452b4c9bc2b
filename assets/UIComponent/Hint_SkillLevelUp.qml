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
        // A rune in its slot, with the arrow that the board and the list of runes put on one that can be upgraded.
        emblem: [
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 254
                height: 376

                Picture {
                    anchors.fill: parent
                    source: "Hero/SlotLit.svg"
                }
                RuneCard {
                    id: rune
                    anchors.centerIn: parent
                    width: 208
                    face: ({
                            "CardImage": "BattleUI/CardIcon/Rune_StickBonk.svg",
                            "Tone": "Yellow",
                            "Level": 1,
                            "Cost": 2,
                            "CostHidden": false,
                            "UpgradeLabel": true
                        })
                }
                // The card's name, where the card writes it.
                Label {
                    x: rune.x + 20 * rune.unit
                    y: rune.y + 284 * rune.unit
                    width: 260 * rune.unit
                    height: 90 * rune.unit
                    textId: 16204
                    size: 42 * rune.unit
                    minSize: 28 * rune.unit
                    maxLines: 2
                    lineHeight: 1.05
                    bold: true
                    align: Qt.AlignCenter
                }
            }
        ]
    }
}
