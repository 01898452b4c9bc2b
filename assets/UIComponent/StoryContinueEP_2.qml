import QtQuick
import Kit
import "Guide"

Episode {
    episode: 2
    textId: 14100
    tone: Theme.sky
    backdrop: "Story_Vote_Lake"
    snapshots: ["Mochi", "Diva", "Rescue"]
    cast: [10004, 10001, 10002, 10005]
}
