import QtQuick
import Kit
import "Guide"

Episode {
    episode: 3
    textId: 14200
    tone: Theme.red
    backdrop: "Story_Vote_City"
    snapshots: ["Billboard", "Cropped", "Storm"]
    cast: [10005, 30015, 10001, 10011]
}
