import "Front"

DownloadOffer {
    textId: 14001
}
