import QtQuick
import Kit
import "Guide"

Episode {
    episode: 4
    textId: 14300
    tone: Theme.orange
    backdrop: "Story_Text_Mountain"
    snapshots: ["Signpost", "Mountain", "Ward"]
    cast: [10002, 10001, 10010]
}
