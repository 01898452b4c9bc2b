import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 14800
        target: "WeeklyPin"
        firstOnly: true
    }
    Step {
        textId: 14802
        target: "OnClickFilter"
    }
}
