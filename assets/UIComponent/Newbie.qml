import QtQuick
import Glimmercast
import Kit
import "Guide"

Lesson {
    // Off the stack, which the hero page empties when the guide opens it.
    uiType: UIControllerBasic.Standalone
    z: Theme.popupLayer
    onOpened: SetHeroInfoGuide()

    Step {
        textId: 10510
        target: "OnClickHeroInfo"
    }
    Step {
        textId: 10512
        target: "OnClickProfile"
    }
    Step {
        textId: 10514
        target: "AddBasicPoint"
    }
    Step {
        textId: 10516
        target: "OnClickEquipPanel"
    }
}
