import "Front"

DownloadOffer {
    textId: 16800
}
