import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 13100
        target: "OnClickSlot"
    }
    Step {
        textId: 13102
        target: "OnClickSlot"
    }
}
