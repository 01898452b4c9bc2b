import QtQuick
import Kit
import "Guide"

Episode {
    episode: 6
    textId: 16700
    tone: Theme.sky
    backdrop: "Story_Slide_Lake"
    snapshots: ["PinkLake", "Mochi", "Duo"]
    cast: [10002, 10004, 10001, 10011]
}
