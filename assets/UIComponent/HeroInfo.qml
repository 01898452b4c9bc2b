import QtQuick
import Glimmercast
import Kit
import "Hero"

UIHeroInfo {
    id: root
    dark: true
    selectIconPanel: modes

    Ground {
        dark: true

        Scroll {
            id: scroll

            readonly property real room: Math.max(0, contentHeight - height)
            readonly property real position: root.scrollPosition

            anchors.fill: parent
            padding: 30
            interactive: room > 0
            onPositionChanged: contentY = (1 - position) * room
            onMovementEnded: root.scrollPosition = room > 0 ? 1 - contentY / room : 1
            onRoomChanged: contentY = Math.min(contentY, room)

            Item {
                width: parent.width
                height: 280

                Picture {
                    anchors.fill: parent
                    source: "Hero/Banner.svg"
                    fill: Picture.Crop
                    radius: 48
                }
                Tappable {
                    objectName: "OnClickSelectIcon"
                    x: 30
                    y: 20
                    width: 240
                    height: 240
                    onTapped: root.OnClickSelectIcon()

                    Avatar {
                        size: 240
                        source: root.PlayerIcon.icon
                        ring: Theme.white
                    }
                    Rectangle {
                        x: 168
                        y: 168
                        width: 76
                        height: 76
                        radius: 38
                        color: Theme.white

                        Icon {
                            anchors.centerIn: parent
                            name: "swap_horiz"
                            size: 54
                            color: Theme.violet
                        }
                    }
                }
                Line {
                    x: 310
                    y: 44
                    width: parent.width - 350
                    height: 100
                    text: root.Name
                    size: 72
                    bold: true
                    color: Theme.white
                }
                Row {
                    x: 310
                    y: 156
                    spacing: 16

                    Chip {
                        text: root.Level
                        size: 40
                        color: Theme.gold
                        textColor: Theme.night
                    }
                    Chip {
                        icon: "sports_esports"
                        text: root.PlayerIcon.title
                        size: 40
                        color: Theme.alpha(Theme.black, 0.45)
                    }
                }
            }
            TabRow {
                width: parent.width
                dark: true
                tabs: [11000, 11001, 11002]
                names: ["OnClickProfile", "OnClickEquipPanel", "OnClickAnalysisPanel"]
                dots: [root.HeroInfoReddot, root.EquipPageReddot, root.AnalysisReddot]
                current: Math.max(0, root.Panel - UIHeroInfo.Profile)
                onSelected: index => root[names[index]]()
            }
            StatsPanel {
                visible: root.Panel === UIHeroInfo.Profile
                width: parent.width
                page: root
            }
            Loader {
                active: root.Panel === UIHeroInfo.Equipment
                visible: active
                width: parent.width
                sourceComponent: GearPanel {
                    page: root
                }
            }
            Loader {
                active: root.Panel === UIHeroInfo.Analysis
                visible: active
                width: parent.width
                sourceComponent: AudiencePanel {
                    page: root
                }
            }
        }
    }
    Overlay {
        GearSheet {
            page: root
        }
        ModeSheet {
            id: modes
            open: root.OpenOverlay === UIHeroInfo.ModeChoice
            onDismissed: root.OnCloseSelectIcon()
        }
    }
}
