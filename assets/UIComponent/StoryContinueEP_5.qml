import QtQuick
import Kit
import "Guide"

Episode {
    episode: 5
    textId: 15200
    tone: Theme.violet
    backdrop: "Story_Text_Night"
    snapshots: ["Uncropped", "Farm", "Ledger"]
    cast: [10007, 10011, 10001, 30015, 10005]
}
