import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 13700
        target: "CoinCount"
    }
    Step {
        textId: 13702
        target: "OnClickCardDeck,OnClickHeroInfo"
    }
    Step {
        textId: 13704
        target: "OnClickMessage"
    }
}
