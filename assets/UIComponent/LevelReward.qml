import QtQuick
import Glimmercast
import Kit
import "Rewards"

UILevelReward {
    id: page
    uiType: UIControllerBasic.StackedNormal
    isCache: true
    dark: true

    Ground {
        dark: true
        full: true

        TrackBanner {
            source: "PageBanner/Fame.svg"
            textId: 15600
            onBack: page.OnPressBackButton()
        }
        Panel {
            id: summary
            x: Theme.margin
            y: 580
            width: parent.width - 2 * x
            height: 150
            dark: true

            Line {
                x: 36
                width: 260
                height: parent.height
                text: "Lv " + page.ReachedLevel
                size: Theme.title
                bold: true
                color: Theme.gold
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textId: 15601
                    color: Theme.lilac
                }
                Chip {
                    picture: "ItemIcon/Item_Subscribe.svg"
                    text: page.Subscribers
                    size: Theme.large
                    color: Theme.night
                }
            }
        }
        TrackList {
            track: page
            anchors.top: summary.bottom
            anchors.bottom: parent.bottom
            reachedCircle: Theme.white
            reachedText: Theme.night
        }
    }
}
