import QtQuick
import "Guide"

Lesson {
    onOpened: SetSelectStageGuide()

    Step {
        textId: 12900
        target: "OnClickRegion"
        firstOnly: true
    }
    Step {
        textId: 12902
        target: "OnClickDailyQuest"
    }
}
