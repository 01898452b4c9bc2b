import QtQuick
import Glimmercast
import Kit

// The runes that the player owns, or the details of one of them, for the selected slot.
Panel {
    id: panel

    required property UICardDeck page

    radius: 60
    dark: true

    MouseArea {
        anchors.fill: parent
    }
    Item {
        anchors.fill: parent
        anchors.bottomMargin: panel.radius

        Header {
            id: header
            y: 6
            height: 140
            dark: true
            textId: panel.page.SelectInfoPage ? 0 : 10903
            text: panel.page.SkillName
            backName: panel.page.SelectInfoPage ? "CloseSelectInfoUI" : ""
            onBack: panel.page.CloseSelectInfoUI()

            Button {
                objectName: "OnClickEmpty"
                visible: !panel.page.SelectInfoPage
                height: Theme.touch
                icon: "layers_clear"
                textId: 10904
                textSize: 40
                color: Theme.lilac
                quiet: true
                onTapped: panel.page.OnClickEmpty()
            }
            IconButton {
                objectName: "CloseSelectUI"
                icon: "close"
                size: 60
                color: Theme.white
                fill: Theme.dusk
                onTapped: panel.page.CloseSelectUI()
            }
        }
        Tiles {
            visible: !panel.page.SelectInfoPage
            anchors.fill: parent
            anchors.topMargin: 150
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            cellHeight: 346
            model: panel.page.poolObject

            delegate: Tappable {
                objectName: "OnPressDownRune"
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                onReleased: panel.page.OnPressUpRune()
                onTapped: panel.page.OnPressDownRune(index)

                RuneCard {
                    anchors.centerIn: parent
                    width: 228
                    face: entry
                }
            }
        }
        Item {
            visible: panel.page.SelectInfoPage
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: 170

            RuneCard {
                id: chosen
                x: 10
                y: 14
                width: panel.height > 980 ? 360 : 300
                face: panel.page.SkillImage
            }
            Panel {
                x: chosen.width + 46
                width: parent.width - x
                height: buttons.y - 30
                color: Theme.night

                Label {
                    anchors.fill: parent
                    anchors.margins: 36
                    text: panel.page.SkillDescription
                    size: 46
                    minSize: 30
                    color: Theme.white
                }
            }
            ButtonRow {
                id: buttons
                anchors.bottom: parent.bottom

                Button {
                    objectName: "OnClickLevelUp"
                    visible: panel.page.UpgradeButton
                    width: parent.half
                    icon: "arrow_upward"
                    textId: 10905
                    color: Theme.green
                    onTapped: panel.page.OnClickLevelUp()
                }
                Button {
                    objectName: "OnClickEquip"
                    width: panel.page.UpgradeButton ? parent.half : parent.width
                    text: panel.page.FunctionButtonText
                    onTapped: panel.page.OnClickEquip()
                }
            }
        }
    }
}
