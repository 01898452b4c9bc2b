import "Rewards"

EventHint {
    banner: "PageBanner/Seal.svg"
    firstText: 17700
    pictures: ["Equipment/Equip_GoldenMic.svg", "ItemIcon/Item_SealBucket.svg", "PageBanner/Trophy.svg"]
}
