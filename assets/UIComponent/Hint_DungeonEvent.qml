import "Rewards"

EventHint {
    banner: "PageBanner/Dungeon.svg"
    firstText: 17500
    pictures: ["ItemIcon/Item_FireflyLantern.svg", "ItemIcon/Item_ZoomSoda.svg", "PageBanner/Trophy.svg"]
}
