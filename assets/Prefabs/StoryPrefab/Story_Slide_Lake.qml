import "Pieces"

SlideStory {
    backdrop: "Stories/Story_Slide_Lake.svg"
}
