import QtQuick
import Glimmercast
import Kit
import "Front"

UIMenu {
    id: page

    Ground {
        Header {
            id: header
            textId: 10100
        }
        Grid {
            x: Theme.margin
            y: header.height
            columns: 2
            spacing: 30

            MenuTile {
                objectName: "OnClickHeroInfo"
                icon: "person"
                tone: Theme.pink
                textId: 10101
                noteId: 10111
                onTapped: page.OnClickHeroInfo()
            }
            MenuTile {
                objectName: "OnClickCardDeck"
                icon: "style"
                tone: Theme.violet
                textId: 10102
                noteId: 10112
                onTapped: page.OnClickCardDeck()
            }
            MenuTile {
                objectName: "OnClickItembag"
                icon: "backpack"
                tone: Theme.green
                textId: 10103
                noteId: 10113
                onTapped: page.OnClickItembag()
            }
            MenuTile {
                objectName: "OnClickBlacksmith"
                icon: "hardware"
                tone: Theme.orange
                textId: 10104
                noteId: 10114
                onTapped: page.OnClickBlacksmith()
            }
            MenuTile {
                objectName: "OnClickStorePage"
                icon: "storefront"
                tone: Theme.gold
                textId: 10105
                noteId: 10115
                onTapped: page.OnClickStorePage()
            }
            MenuTile {
                objectName: "OnClickSetting"
                icon: "settings"
                tone: Theme.sky
                textId: 10106
                noteId: 10116
                onTapped: page.OnClickSetting()
            }
        }
    }
}
