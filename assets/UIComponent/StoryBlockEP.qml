import QtQuick
import Kit
import "Guide"

Episode {
    textId: 14400
    tone: Theme.green
    backdrop: "Story_Text_Forest"
    snapshots: ["Signpost"]
    cast: [30017]
}
