import QtQuick
import Glimmercast
import Kit
import "RegionMap"

UIStageSelect {
    id: page

    // In the order of the regions' numbers.
    readonly property var spots: [Qt.point(0, 0), Qt.point(330, 2990), Qt.point(770, 2430), Qt.point(880, 3245), Qt.point(790, 1440), Qt.point(290, 1900), Qt.point(900, 1930), Qt.point(190, 2420), Qt.point(190, 700), Qt.point(350, 1130), Qt.point(920, 790), Qt.point(570, 630)]

    regionSpots: spots
    viewCentre: (view.contentY + view.height / 2) / pinch.Zoom.height
    onScrollRequested: centre => view.contentY = Math.max(0, Math.min(centre * pinch.Zoom.height - view.height / 2, view.contentHeight - view.height))
    onSpotRequested: spot => {
        view.contentX = Math.max(0, Math.min(spot.x * pinch.Zoom.width - view.width / 2, view.contentWidth - view.width));
        scrollRequested(spot.y);
    }

    Ground {
        Flickable {
            id: view
            anchors.fill: parent
            contentY: 900
            contentWidth: map.width
            contentHeight: map.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.AutoFlickIfNeeded
            maximumFlickVelocity: 9000
            flickDeceleration: 4000
            clip: true

            MapResize {
                id: pinch
                width: view.contentWidth
                height: view.contentHeight
                maxSize: Qt.size(1.6, 1.6)
                onZoomed: size => {
                    view.resizeContent(map.width * size.width, map.height * size.height, Qt.point(view.contentX + view.width / 2, view.contentY + view.height / 2));
                    view.returnToBounds();
                }

                Picture {
                    id: map
                    width: 1125
                    height: 3400
                    source: "RegionMap/Map.svg"
                    transform: Scale {
                        xScale: pinch.Zoom.width
                        yScale: pinch.Zoom.height
                    }

                    Repeater {
                        model: page.spots.length - 1
                        Chip {
                            readonly property bool visited: [1, 2, 4, 5, 9].includes(index + 1)
                            x: page.spots[index + 1].x - width / 2
                            y: page.spots[index + 1].y - 66 - height
                            textId: 10621 + index
                            size: visited ? 46 : Theme.caption
                            color: visited ? Theme.ink : Theme.alpha(Theme.white, 0.8)
                            textColor: visited ? Theme.white : Theme.ink
                            border.color: Theme.white
                            border.width: visited ? 5 : 0
                        }
                    }
                    Repeater {
                        model: page.Buttons
                        RegionPin {
                            objectName: entry.locked ? "ShowStoryBlock" : "OnClickRegion"
                            button: entry
                            spot: page.spots[entry.region]
                            onTapped: entry.locked ? page.ShowStoryBlock() : page.OnClickRegion(entry.region, entry.levelType)
                        }
                    }
                }
            }
        }
        // At the foot, where the map's first view shows only the sea.
        Row {
            x: parent.width - width - 18
            y: parent.height - height - 14
            spacing: 14
            layoutDirection: Qt.RightToLeft

            MapEntry {
                objectName: "OnClickDailyQuest"
                source: "RegionMap/Quests.svg"
                textId: 10600
                onTapped: page.OnClickDailyQuest()
                RedDot {
                    visible: page.DailyQuestDot
                    y: -6
                    width: 44
                }
            }
            Repeater {
                model: page.EventButtons
                MapEntry {
                    objectName: "OnClickEventReward"
                    source: "RegionMap/Event_" + modelData + ".svg"
                    textId: 10601
                    onTapped: page.OnClickEventReward()
                }
            }
        }
        IconButton {
            objectName: "OnClickFilter"
            x: 28
            y: parent.height - height - 40
            icon: "tune"
            size: 72
            fill: page.FilterAll ? Theme.white : Theme.pink
            color: page.FilterAll ? Theme.ink : Theme.white
            onTapped: page.OnClickFilter()
        }
    }
    Loader {
        anchors.fill: parent
        active: page.FilterPage

        sourceComponent: Dialog {
            boxWidth: 1005
            outsideName: "OnClickFilterClose"
            onOutsideTapped: page.OnClickFilterClose()

            Heading {
                width: parent.width
                textId: 10602
            }
            Grid {
                width: parent.width
                columns: 2
                spacing: Theme.gap

                FilterButton {
                    objectName: "OnClickFilterAll"
                    kind: "ALL"
                    on: page.FilterAll
                    textId: 10604
                    onTapped: page.OnClickFilterAll()
                }
                FilterButton {
                    objectName: "OnClickFilterStory"
                    kind: "STORY"
                    shown: page.FiltersOn
                    textId: 10640
                    onTapped: page.OnClickFilterStory()
                }
                FilterButton {
                    objectName: "OnClickFilterWeekly"
                    kind: "WEEKLYMISSION"
                    shown: page.FiltersOn
                    textId: 10643
                    onTapped: page.OnClickFilterWeekly()
                }
                FilterButton {
                    objectName: "OnClickFilterDaily"
                    kind: "DAILYMISSION"
                    shown: page.FiltersOn
                    textId: 10642
                    onTapped: page.OnClickFilterDaily()
                }
                FilterButton {
                    objectName: "OnClickFilterVostrel"
                    kind: "SIDESTORY"
                    shown: page.FiltersOn
                    textId: 10644
                    onTapped: page.OnClickFilterVostrel()
                }
                FilterButton {
                    objectName: "OnClickFilterNewyear"
                    kind: "NEWYEARSTORY"
                    shown: page.FiltersOn
                    textId: 10605
                    onTapped: page.OnClickFilterNewyear()
                }
                FilterButton {
                    objectName: "OnClickFilterPride"
                    kind: "PRIDEPARADE"
                    shown: page.FiltersOn
                    textId: 10648
                    onTapped: page.OnClickFilterPride()
                }
                FilterButton {
                    objectName: "OnClickFilterPandemic"
                    kind: "PANDEMIC"
                    shown: page.FiltersOn
                    textId: 10649
                    onTapped: page.OnClickFilterPandemic()
                }
            }
            Button {
                objectName: "OnClickFilterClose"
                width: parent.width
                quiet: true
                textId: 10603
                onTapped: page.OnClickFilterClose()
            }
        }
    }
}
