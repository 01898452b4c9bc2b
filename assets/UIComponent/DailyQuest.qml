import QtQuick
import Glimmercast
import Kit
import "Rewards"

UIDailyQuest {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        dark: true
        boxWidth: 1035
        padding: 45
        spacing: 30
        outsideName: "OnPressBackButton"
        closeName: "Close"
        onOutsideTapped: page.OnPressBackButton()
        onCloseTapped: page.Close()

        Heading {
            width: parent.width
            textId: 17200
            color: Theme.white
        }
        Panel {
            width: parent.width
            height: 400
            color: Theme.night

            Line {
                x: 36
                y: 24
                width: parent.width - 72
                textId: 17201
                size: 40
                color: Theme.lilac
            }
            Bar {
                id: bar
                x: 36
                y: 214
                width: parent.width - 166
                height: 40
                value: page.ProgressBar
                animated: false
                color: Theme.ink
                fill: Theme.gold

                Repeater {
                    model: page.Milestones

                    PrizeCell {
                        objectName: "OnClickCompleteReward"
                        x: bar.width * entry.Position - width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 170
                        color: index === 0 ? Theme.dusk : Theme.violet
                        source: entry.Reward
                        ready: entry.Ready
                        claimed: entry.RewardCheck
                        onTapped: page.OnClickCompleteReward(index + 1)

                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            radius: width / 6
                            color: Theme.night
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height + 12
                            text: entry.RewardText
                            bold: true
                            color: Theme.white
                        }
                    }
                }
            }
        }
        Repeater {
            model: page.Quests

            Panel {
                width: parent.width
                height: 290
                color: entry.IsFinished ? Theme.pink : Qt.lighter(Theme.dusk, 1.15)

                Tappable {
                    objectName: "OnClickRewardIcon"
                    x: 30
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 200
                    onTapped: page.OnClickRewardIcon(index)

                    Cell {
                        color: Theme.ink
                        source: entry.RewardIcon
                        amount: entry.RewardQuantity
                    }
                }
                Line {
                    x: 266
                    y: 22
                    width: parent.width - x - 30
                    text: entry.Title
                    size: 48
                    bold: true
                    color: Theme.white
                }
                Line {
                    x: 266
                    y: 88
                    width: parent.width - x - 30
                    text: entry.Content
                    size: 40
                    color: Theme.white
                }
                Bar {
                    x: 266
                    y: 182
                    width: parent.width - x - (entry.GetRewardButton ? 300 : 30)
                    height: 60
                    value: entry.ProgressBar
                    fill: Theme.green

                    Line {
                        anchors.fill: parent
                        text: entry.ProgressText
                        size: 38
                        bold: true
                        align: Qt.AlignCenter
                        color: Theme.white
                    }
                }
                Button {
                    objectName: "OnClickGetReward"
                    visible: entry.GetRewardButton
                    x: parent.width - 274
                    y: 152
                    width: 250
                    height: Theme.touch
                    textId: 16502
                    color: Theme.gold
                    onTapped: page.GetReward(index)
                }
            }
        }
        Button {
            objectName: "OnClickRefreshByAD"
            width: parent.width
            enabled: page.RefreshButton
            icon: "refresh"
            text: page.ADRefreshCount
            color: Theme.violet
            onTapped: page.OnClickRefreshByAD()
        }
    }
}
