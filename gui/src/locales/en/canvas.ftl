## Canvas captions and 3D view
