import QtQuick
import Kit
import "Guide"

Episode {
    episode: 1
    textId: 14500
    tone: Theme.green
    backdrop: "Story_Text_Forest"
    snapshots: ["Carrots", "FirstStream", "Baron"]
    cast: [10003, 10002, 10001, 10010]
}
