import QtQuick
import Kit
import "Guide"

Episode {
    episode: 7
    textId: 17100
    tone: Theme.pink
    backdrop: "Story_Text_Festival"
    snapshots: ["Gala", "Booth", "Tree"]
    cast: [10003, 10002, 10001, 10010, 10004, 10011]
}
