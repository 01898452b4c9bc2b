import QtQuick
import "Guide"

Lesson {
    onOpened: SetCardDeckGuide()

    Step {
        textId: 13000
        target: "OnClickSlot"
    }
    Step {
        textId: 13002
        target: "OnClickSlot"
    }
}
