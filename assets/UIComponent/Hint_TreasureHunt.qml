import "Rewards"

EventHint {
    banner: "PageBanner/TreasureHunt.svg"
    firstText: 17800
    pictures: ["ItemIcon/Item_FireflyLantern.svg", "ItemIcon/Item_AllNighter.svg", "ItemIcon/Item_StarlitChest.svg"]
}
