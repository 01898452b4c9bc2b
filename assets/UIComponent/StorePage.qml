import QtQuick
import Glimmercast
import Kit
import "Rewards"

UIStorePage {
    id: page
    isCache: true
    dark: true
    shopRoot: shop

    Ground {
        dark: true
        color: Theme.ink

        Picture {
            id: banner
            width: parent.width
            height: 320
            source: "PageBanner/Store.svg"
            fill: Picture.Crop

            Line {
                x: Theme.margin
                y: 70
                width: 560
                textId: 14600
                size: 76
                bold: true
                color: Theme.white
                outlineColor: Theme.night
                outlineWidth: 8
            }
            Label {
                x: Theme.margin
                y: 172
                width: 540
                textId: 14605
                size: 40
                maxLines: 2
                color: Theme.white
                outlineColor: Theme.night
                outlineWidth: 5
            }
        }
        Row {
            id: tabs
            anchors.top: banner.bottom
            width: parent.width

            StoreTab {
                objectName: "OnClickShopPage"
                icon: "storefront"
                textId: 14601
                chosen: !page.ProductListRoot
                onTapped: page.OnClickShopPage()
            }
            StoreTab {
                objectName: "OnClickOffersPage"
                icon: "redeem"
                textId: 14602
                chosen: page.ProductListRoot && page.CurrentListType === UIStorePage.Offers
                dot: page.OffersUnreadDot
                onTapped: page.OnClickOffersPage()
            }
            StoreTab {
                objectName: "OnClickDLCShopPage"
                icon: "auto_stories"
                textId: 14603
                chosen: page.ProductListRoot && page.CurrentListType === UIStorePage.DLC
                onTapped: page.OnClickDLCShopPage()
            }
        }
        Scroll {
            id: products
            visible: page.ProductListRoot
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            padding: Theme.margin
            spacing: 36

            Spinner {
                visible: page.LoadingText
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Repeater {
                model: page.productObjects
                ProductTile {
                    objectName: "OnClickItem"
                    width: parent.width
                    height: Math.max(480, Math.min(640, (products.height - 220) / 2))
                    product: entry
                    onTapped: page.OnClickItem(index)
                }
            }
            Label {
                width: parent.width
                textId: page.CurrentListType === UIStorePage.Offers ? 14606 : 14607
                size: 40
                align: Qt.AlignHCenter
                color: Theme.lilac
            }
        }
        UIShop {
            id: shop
            visible: !page.ProductListRoot
            anchors.fill: products

            Scroll {
                anchors.fill: parent
                padding: Theme.margin
                spacing: 36

                Grid {
                    id: shelf
                    width: parent.width
                    columns: 2
                    spacing: 30

                    Repeater {
                        model: shop.productObjects
                        GoodTile {
                            objectName: "OnClickItem"
                            width: (shelf.width - shelf.spacing) / 2
                            good: entry
                            onTapped: shop.OnClickItem(index)
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textId: 14608
                        color: Theme.lilac
                    }
                    Chip {
                        width: 300
                        icon: "schedule"
                        text: shop.NextRefreshTime
                        size: Theme.body
                        color: Theme.night
                    }
                }
                Button {
                    objectName: "OnClickRefresh"
                    width: parent.width
                    enabled: shop.RefreshButton
                    icon: "refresh"
                    text: shop.RefreshButtonText
                    color: Theme.violet
                    onTapped: shop.OnClickRefresh()
                }
            }
        }
    }
    Overlay {
        GoodSheet {
            shop: shop
        }
        Sheet {
            open: page.isInfoShow
            dark: true
            outsideName: "OnClickOutsideInfo"
            closeName: "OnClickCloseInfo"
            spacing: 34
            onOutsideTapped: page.OnClickCloseInfo()
            onCloseTapped: page.OnClickCloseInfo()

            Item {
                width: parent.width
                height: 520

                Picture {
                    anchors.centerIn: parent
                    width: 500
                    height: 500
                    source: page.CacheData.ItemImage
                }
                Chip {
                    visible: page.CacheData.IsLimited
                    textId: 158
                    color: Theme.pink
                }
            }
            Heading {
                width: parent.width
                textId: page.CacheData.TitleID
                color: Theme.white
            }
            Label {
                width: parent.width
                textId: page.CacheData.ContentID
                align: Qt.AlignHCenter
                color: Theme.lilac
            }
            Button {
                objectName: "OnClickBuy"
                width: parent.width
                text: page.CacheData.Price
                onTapped: page.OnClickBuy()
            }
        }
    }
}
