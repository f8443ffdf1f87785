import Tavolux

// The shared yes/no dialog. Game code sets its picture and all its texts.
Question {
    titleName: "TMP_Heading_Confirmation"
    pictureName: "IMG_Picture"
}
