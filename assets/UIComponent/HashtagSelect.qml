import QtQuick
import Glimmercast
import Kit
import "Stickers"

UIHashtagSelect {
    id: page

    uiType: UIControllerBasic.StackedNormal
    isCache: true
    stageSceneRoot: preview
    tagObjectRoot: board
    selectHashtagPanel: picker

    Ground {
        dark: true
        full: true
    }
    Item {
        id: preview
        anchors.fill: parent
    }
    Rectangle {
        width: parent.width
        height: 380
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.shade
            }
            GradientStop {
                position: 1
                color: Theme.alpha(Theme.black, 0)
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 760
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.alpha(Theme.night, 0)
            }
            GradientStop {
                position: 0.5
                color: Theme.alpha(Theme.night, 0.7)
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }
    }
    StickerBoard {
        id: board
    }
    Header {
        y: 20
        dark: true
        textId: 10620 + page.Region
        backName: "Close"
        onBack: page.Close()
    }
    Line {
        x: 140
        y: 146
        width: 940
        text: page.LevelSummary
        textId: page.BattleTag ? 0 : 11909
        color: Theme.white
    }
    Chip {
        visible: page.ShareStoryWaringText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        icon: "photo_library"
        textId: 11906
        size: 38
        color: Theme.shade
        textColor: Theme.gold
    }
    Item {
        visible: !board.Dragging
        anchors.fill: parent

        Row {
            visible: page.DifficultyButton && page.Difficulties.length > 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 610
            spacing: 14

            Repeater {
                model: page.Difficulties
                Tappable {
                    objectName: "OnClickDifficulty"
                    width: 160
                    height: Theme.touch
                    onTapped: page.OnClickDifficulty(modelData)
                    Chip {
                        anchors.centerIn: parent
                        width: parent.width
                        icon: "whatshot"
                        text: modelData
                        size: 46
                        color: modelData === page.Difficulty ? Theme.orange : Theme.shade
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 470
            spacing: 8

            StickerTool {
                objectName: "ShowSelectBattleTagPanel"
                icon: "place"
                textId: 11901
                tone: Theme.pink
                placed: page.BattleTag !== 0
                onTapped: page.ShowSelectBattleTagPanel()
            }
            StickerTool {
                objectName: "ShowSelectDifficultyPanel"
                visible: page.DifficultyButton
                icon: "whatshot"
                textId: 11904
                tone: Theme.orange
                onTapped: page.ShowSelectDifficultyPanel()
            }
            StickerTool {
                objectName: "ShowSelectThemePanel"
                icon: "tag"
                textId: 11902
                tone: Theme.sky
                placed: page.ThemeTag !== 0
                onTapped: page.ShowSelectThemePanel()
            }
            StickerTool {
                objectName: "ShowSelectItemPanel"
                icon: "backpack"
                textId: 11903
                placed: page.ItemTag !== 0
                onTapped: page.ShowSelectItemPanel()
            }
            StickerTool {
                objectName: "ShowRewardedADPanel"
                visible: page.RewardedButton
                icon: "auto_awesome"
                textId: 11905
                tone: Theme.gold
                onTapped: page.ShowRewardedADPanel()
            }
        }
        Button {
            objectName: "OnClickGo"
            x: 130
            y: parent.height - 220
            width: 865
            height: 160
            icon: "videocam"
            textId: 11900
            textSize: 62
            dimmed: page.BattleTag === 0
            onTapped: page.OnClickGo()
        }
    }
    PickerSheet {
        id: picker
    }
}
