import "Pieces"

SlideStory {
    backdrop: "Stories/Story_Slide_City.svg"
    icon: "star"
}
