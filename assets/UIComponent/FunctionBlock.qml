import QtQuick
import Glimmercast
import Kit

UIControllerBasic {
    Ground {
        EmptyNote {
            icon: "lock"
            textId: 12600
        }
    }
}
