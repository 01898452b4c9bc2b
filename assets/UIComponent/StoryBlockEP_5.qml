import QtQuick
import Kit
import "Guide"

Episode {
    textId: 15300
    tone: Theme.violet
    backdrop: "Story_Text_Night"
    snapshots: ["Stairs"]
    cast: [30017]
}
