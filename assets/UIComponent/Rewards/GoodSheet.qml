import QtQuick
import Glimmercast
import Kit

// The coin shop's detail panel.
Sheet {
    id: sheet

    required property UIShop shop
    readonly property var good: shop.InfoPanel

    open: shop.isInfoShow
    dark: true
    outsideName: "OnClickOutsideInfo"
    closeName: "OnClickCloseInfo"
    spacing: 34
    onOutsideTapped: shop.OnClickCloseInfo()
    onCloseTapped: shop.OnClickCloseInfo()

    Item {
        width: parent.width
        height: 400

        Rays {
            visible: !sheet.good.SoldOutTag
            width: 520
        }
        Picture {
            anchors.centerIn: parent
            width: 330
            height: 330
            source: sheet.good.ItemImage
            gray: sheet.good.SoldOutTag
        }
        GoodTags {
            good: sheet.good
        }
    }
    Heading {
        width: parent.width
        text: sheet.good.ProductName
        color: Theme.white
    }
    Label {
        width: parent.width
        text: sheet.good.ProductContent
        align: Qt.AlignHCenter
        color: Theme.lilac
    }
    Label {
        visible: sheet.good.OriginalPrice !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        text: sheet.good.OriginalPrice
        size: Theme.large
        color: Theme.lilac

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 24
            height: 6
            rotation: -8
            antialiasing: true
            color: Theme.red
        }
    }
    PriceButton {
        objectName: "OnClickBuy"
        width: parent.width
        price: sheet.good.Price
        picture: dimmed ? "" : "ItemIcon/Item_Coin.svg"
        color: Theme.pink
        dimmed: sheet.good.SoldOutTag
        onTapped: sheet.shop.OnClickBuy()
    }
}
