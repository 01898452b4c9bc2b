import "Rewards"

EventHint {
    banner: "PageBanner/Dungeon.svg"
    firstText: 17500
    pictures: ["ItemIcon/Item_FireflyLantern.svg", "ItemIcon/Item_AllNighter.svg", "PageBanner/Trophy.svg"]
}
