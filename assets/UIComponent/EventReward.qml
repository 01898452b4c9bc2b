import QtQuick
import Glimmercast
import Kit
import "Rewards"

UIEventReward {
    id: page
    uiType: UIControllerBasic.StackedNormal
    dark: true

    Ground {
        dark: true
        full: true

        TrackBanner {
            source: page.Banner
            text: page.Title
            onBack: page.OnPressBackButton()

            IconButton {
                objectName: "OnClickHint"
                icon: "help_outline"
                color: Theme.white
                fill: Theme.shade
                onTapped: page.OnClickHint()
            }
        }
        Panel {
            id: summary
            x: Theme.margin
            y: 580
            width: parent.width - 2 * x
            height: 220
            dark: true

            Icon {
                x: 30
                y: 40
                name: "emoji_events"
                color: Theme.gold
            }
            Line {
                x: 114
                y: 32
                width: 700
                text: page.CurrentScroe
                size: Theme.title
                bold: true
                color: Theme.gold
            }
            Icon {
                x: 36
                y: 132
                name: "schedule"
                size: 52
                color: Theme.lilac
            }
            Line {
                x: 114
                y: 130
                width: 700
                text: page.RemainTime
                color: Theme.white
            }
            BoxButton {
                track: page
                x: parent.width - width - 25
                y: 25
            }
        }
        TrackList {
            track: page
            anchors.top: summary.bottom
            anchors.bottom: parent.bottom
        }
    }
}
