import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 12800
        target: "ShowSelectItemPanel"
    }
    Step {
        textId: 12802
        target: "ShowSelectThemePanel"
    }
}
