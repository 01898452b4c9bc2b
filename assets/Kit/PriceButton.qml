import QtQuick

// A button that costs coins.
Button {
    id: button

    property alias price: button.text

    picture: "ItemIcon/Item_Coin.svg"
    color: Theme.violet
}
